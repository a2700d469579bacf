go went gone
see saw seen
take took taken
